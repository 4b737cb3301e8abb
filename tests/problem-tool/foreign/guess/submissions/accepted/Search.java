import java.io.BufferedReader;
import java.io.InputStreamReader;

public class Search {
  public static void main(String[] args) throws Exception {
    BufferedReader in = new BufferedReader(new InputStreamReader(System.in));
    long low = 1, high = Long.parseLong(in.readLine().trim());
    while (low < high) {
      long middle = (low + high) / 2;
      System.out.println("? " + middle);
      System.out.flush();
      if (in.readLine().equals("<")) low = middle + 1; else high = middle;
    }
    System.out.println("! " + low);
    System.out.flush();
  }
}
